// The one instance of the links higher folders fill in for the farms.
#include "farming/farm_links.h"

FarmLinks& farm_links() {
  static FarmLinks links;
  return links;
}
