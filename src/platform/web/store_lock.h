#pragma once
// flock() for the page, whose C library only pretends to lock: the browser's lock answers
// (web/pre.js takes it before the game starts), so that the store of a second tab of the game
// finds its lock file held and does not write.

namespace kilat::web {

/// As flock(fd, operation): -1 with errno EWOULDBLOCK while another tab holds the store.
int flock_in_page(int fd, int operation);

}  // namespace kilat::web
