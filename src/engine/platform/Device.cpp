/*
 * Answers both questions from what the system holds locally, environment variables for the
 * language and the list of interfaces for the network, and keeps nothing between calls.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdlib>

namespace yard {
namespace {

bool LeadsOutside(const ifaddrs& link) {
  // An interface can be listed without an address, so that is ruled out before the family is read.
  if (!link.ifa_addr || (link.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
    return false;
  }
  if (link.ifa_addr->sa_family == AF_INET6) {
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
  }
  return link.ifa_addr->sa_family == AF_INET;
}

}  // namespace

SystemLanguage DesktopDevice::Language() const {
  // The order in which the desktop's own programs look. LANGUAGE is a list, favourite first.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locales = value;
    // "de_AT:en" gives "de_AT"; without a colon, find returns npos and substr keeps the whole
    // value.
    return LanguageOfLocale(locales.substr(0, locales.find(':')));
  }
  return SystemLanguage::English;
}

bool DesktopDevice::IsNetworkReachable() const {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return false;
  const ifaddrs* link = links;
  while (link && !LeadsOutside(*link)) link = link->ifa_next;
  const bool isFound = link != nullptr;
  freeifaddrs(links);
  return isFound;
}

}  // namespace yard
