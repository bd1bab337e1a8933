// The daily passes' grants: the pass line and the flag set for today.
#pragma once

void grant_thornwick_route_pass();
void grant_esu_route_pass();
void grant_tenate_route_pass();
void grant_orlan_route_pass();
