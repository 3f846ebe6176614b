// Push notifications: set-up with the app's categories and channels, the authorisation status
// and its request, and registration. The game reacts to nothing it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorlin {

enum class AuthorisationStatus { NotDetermined, Authorised, Denied };

struct PushAction {
  std::string id;
  std::string title;
  bool destructive = false;
};

struct PushCategory {
  std::string id;
  std::vector<PushAction> actions;
};

struct PushChannel {
  std::string id;
  std::string name;
};

struct PushConfig {
  bool sandbox = false;
  bool showWhileActive = true;
  std::vector<PushCategory> categories;
  std::vector<PushChannel> channels;
};

class PushNotifications {
 public:
  virtual ~PushNotifications() = default;
  virtual bool supported() const = 0;
  // authorisationChanged is called whenever the status changes after a request.
  virtual void setup(const PushConfig& config,
                     std::function<void(AuthorisationStatus)> authorisationChanged) = 0;
  virtual AuthorisationStatus authorisationStatus() const = 0;
  virtual void requestAuthorisation() = 0;
  virtual void registerForNotifications(std::function<void(const std::string& token)> success,
                                        std::function<void(const std::string&)> failure) = 0;
};

}  // namespace quorlin
