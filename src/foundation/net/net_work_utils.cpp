#include "foundation/net/net_work_utils.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <unistd.h>

#include <memory>

namespace NetWorkUtils {

std::optional<std::string> GetIP(ADDRESSFAM family) {
    const int wanted = family == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6;
    const int probe = socket(wanted, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::nullopt;
    close(probe);

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return "";
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    char last[NI_MAXHOST] = "";
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != wanted) continue;
        const socklen_t size = wanted == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        getnameinfo(entry->ifa_addr, size, last, sizeof last, nullptr, 0, NI_NUMERICHOST);
    }
    return last;
}

}  // namespace NetWorkUtils
