/*
 * Joins the server's base address and the update-check path, with no separator added.
 */
#include "ads/utils/check_update.h"

#include "ads/utils/ads_device.h"

std::string CheckUpdate::UrlUpdate() { return AdsDevice::QxServer() + kPath; }
