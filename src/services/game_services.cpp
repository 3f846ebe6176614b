/*
 * The services are built in the header's declaration order, so each receives references only to
 * services that already exist.
 */
#include "services/game_services.h"

#include "services/services_host.h"

namespace quorlin {

GameServices::GameServices(ServicesHost& host)
    : analytics(host.analytics()),
      adverts(host, analytics),
      contact(host),
      rate(host, analytics, contact),
      promotion(host, analytics),
      news(host, analytics, contact, rate, promotion),
      settings(host, analytics, adverts, contact, rate) {}

}  // namespace quorlin
