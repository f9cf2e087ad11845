#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "server/call.h"
#include "server/rewards.h"
#include "server/world.h"

namespace olvane {

class SceneObject;
class TestServer;

inline constexpr const char* kOwnText = "(its caption)";

// What the server did with a request that a priced control sent: what the player held as it took the request, the
// answer, and the price that the control showed.
struct Paid {
  server::World& world;
  server::Id me;
  const server::Call& call;
  const server::Row& answer;
  std::int64_t price = 0;
  std::int64_t before = 0;
};

// A control that says what its action costs, and the figure that the player spends it from. Once the server has done
// the request that a touch on it sends (through the dialogs that ask first), what the player holds of that figure has
// moved by the price that the control showed at the touch, no more and no less.
struct PricedControl {
  // The control, by the name of its object or of an object that holds it, or a button by its caption; "" for any
  // control that holds a label of `price` below it, as the items of a list made from one template.
  const char* control;
  // A name that the control's path holds, as its page's or its popup's ("" where the name alone tells it).
  const char* within;
  // The label that shows the price, by the name of its object: the one nearest the control, below it or beside it, and
  // which figure of its text. "" for a control whose face says that it takes nothing (a free attack), and `kOwnText`
  // for one that says it in its own caption ("AP50回復").
  const char* price;
  int nth = 0;
  // The request that spends it.
  const char* path = "";
  // What the player holds of it in the server's world, as the request asks for it (the draw whose price it pays);
  // none where the world keeps none of it yet.
  std::optional<std::int64_t> (*held)(server::World& world, server::Id me, const server::Call& call) = nullptr;
  // What the player holds once the request is done, where the request says more than the price (powder that refills
  // before the attack spends); none where the request took nothing, as an attack on a boss that fell meanwhile. Unset,
  // it is what he held less the price.
  std::optional<std::int64_t> (*leaves)(const Paid& paid) = nullptr;
  // Why it leaves otherwise, where `leaves` is given.
  const char* why = "";
  // Where the price stands in the words of a page rather than on a label of its own (a web page's question, whose
  // texts have no names): the words that it follows, as the nth figure after them, the page's texts read from the
  // top. `price` is then "".
  const char* priceAfter = "";
  // The request is sent by the page that the touch opens, as the battle that a search leads to: the watch carries on
  // into that page, and ends at the page after it.
  bool intoItsPage = false;
};

const std::vector<PricedControl>& AllPricedControls();
bool AddPricedControls(const char* file, std::vector<PricedControl> (*controls)());

// What a player holds of an item, for a price paid in it.
template <server::Id item>
std::optional<std::int64_t> HeldItem(server::World& world, server::Id me, const server::Call& /*call*/) {
  return server::AmountOf(world, me, item);
}

// Holds every price on a control to what its request takes: from a touch on a declared control, the first request of
// its path that the server does, and that it does not refuse, moves the control's figure by the price shown. The
// figure is read by the server as it takes the request and again as it answers, so that what the other players or
// the clock do meanwhile is not counted. The watch ends at that request, at a touch on the page outside the windows
// that the control opens, or when the page changes.
class PriceWatch {
 public:
  explicit PriceWatch(TestServer& server);
  ~PriceWatch();
  PriceWatch(const PriceWatch&) = delete;
  PriceWatch& operator=(const PriceWatch&) = delete;
  // Before the frame that takes a touch at `point`.
  void Touched(Vec2 point);
  // After each frame: tells each request that took another amount than its control showed.
  void Look();

 private:
  struct Armed {
    const PricedControl* control = nullptr;
    std::string path;
    std::string page;
    std::int64_t price = 0;
    std::string priceSays;
    server::Id me = 0;
    // What the player held as the server took the request.
    std::optional<std::int64_t> before;
    // Whether it has carried on into the page that the touch opened.
    bool hasCarriedOn = false;
  };
  struct Served {
    Armed armed;
    std::int64_t before = 0;
    std::optional<std::int64_t> after;
    std::optional<std::int64_t> leaves;
    std::string answer;
  };
  // On the server's thread, as it takes a call and as it answers it.
  void Taking(const server::Call& call, server::World& world);
  void Answered(const server::Call& call, server::World& world, const server::Row& answer);

  TestServer& server;
  std::mutex mutex;
  std::vector<Armed> armed;
  std::vector<Served> served;
};

}  // namespace olvane

// Followed by the body of a function that gives a feature's priced controls, in its test folder's
// `world_figures.cpp`.
#define PRICED_CONTROLS                                                                                             \
  std::vector<PricedControl> PricedControlsOfThisFile();                                                            \
  [[maybe_unused]] const bool arePricedControlsRegistered = AddPricedControls(__FILE__, &PricedControlsOfThisFile); \
  std::vector<PricedControl> PricedControlsOfThisFile()
