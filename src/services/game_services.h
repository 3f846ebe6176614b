// The adverts, analytics, promotions and settings, as one part the shell owns: each service is
// its own object with its own state, and all of them reach the shell only through ServicesHost.
#pragma once

#include "services/advert_flows.h"
#include "services/analytics_events.h"
#include "services/contact_links.h"
#include "services/news_panel.h"
#include "services/promotion.h"
#include "services/rate_panel.h"
#include "services/settings_panel.h"

namespace quorlin {

class ServicesHost;

struct GameServices {
  explicit GameServices(ServicesHost& host);

  AnalyticsEvents analytics;
  AdvertFlows adverts;
  ContactLinks contact;
  RatePanel rate;
  Promotion promotion;
  NewsPanel news;
  SettingsPanel settings;
};

}  // namespace quorlin
