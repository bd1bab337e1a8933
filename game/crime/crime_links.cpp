// The one instance of the links higher folders fill in for crime.
#include "crime/crime_links.h"

CrimeLinks& crime_links() {
  static CrimeLinks links;
  return links;
}
