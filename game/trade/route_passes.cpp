// The four guard posts' daily passes: the guards' answer and the grant, one row per post.
#include <array>
#include <string_view>

#include "text/coloured_text.h"
#include "world/trade_state.h"

namespace {

// Answers the player at four guard posts through one shared routine. Each public function passes
// its own row to the guard, which looks at that post's flag in the global passes and either says
// the day is paid or prints the welcome and sets the flag. A further post needs a flag, a row and
// an entry function.
struct PassGrant {
  // A pointer to member, so a row names a flag without holding its value; the global is read at
  // each call.
  int RoutePasses::*pass;
  std::string_view pass_line;
};

constexpr PassGrant thornwick_grant{
    &RoutePasses::thornwick_route_pass,
    "You can pass through now traveller, keep in mind this is a daily pass, you can come and \ngo until midnight "
    "passes, after which you will have to pay again.\n"};
constexpr PassGrant esu_grant{
    &RoutePasses::esu_route_pass,
    "Welcome to Esu trading post. You can pass through now traveller, keep in mind this is a daily pass. \nYou can "
    "come and go until midnight passes, after which you will have to pay again.\n"};
constexpr PassGrant tenate_grant{
    &RoutePasses::tenate_route_pass,
    "Welcome to the town of Tenate. You can pass through now traveller, keep in mind this is a daily pass. \nYou can "
    "come and go until midnight passes, after which you will have to pay again.\n"};
constexpr PassGrant orlan_grant{
    &RoutePasses::orlan_route_pass,
    "Welcome to town of Orlan. You can pass through now traveller, keep in mind this is a daily pass. \nYou can come "
    "and go until midnight passes, after which you will have to pay again.\n"};

void grant_pass(const PassGrant& grant) {
  print(dye_light_aqua(grant.pass_line));
  // The guard tests for exactly 2, so a second visit takes the already-paid branch while the flag
  // keeps that value.
  route_passes.*grant.pass = 2;
}

void guard(const PassGrant& grant) {
  // Every value but 2 counts as unpaid and leads to a grant.
  if (route_passes.*grant.pass == 2) {
    print("You have already paid for today, no need to pay again.\n");
    return;
  }
  grant_pass(grant);
}

}  // namespace

void thornwick_tower_guard() { guard(thornwick_grant); }
void esu_gate_guard() { guard(esu_grant); }
void tenate_gate_guard() { guard(tenate_grant); }
void orlan_gate_guard() { guard(orlan_grant); }
