#pragma once
// The in-run display on "Canvas": the potion and bubble items with their stocks, the bubble
// shield's 15 seconds, and the kick control shown by the kick upgrade.
#include "platform/core/script.h"

class sc_canvas_game : public kilat::Script {
 public:
  KILAT_FIELDS(KILAT_FIELD(sc_canvas_game, statBubbleActive))
  kilat::Template preBubble;
  bool statBubbleActive = false;

  void start() override;
  void frame_step() override;
  /// Refreshes the stock texts and shows each item's button only while it is in stock.
  void cek_stock_potion_dan_buble();
  /// Shows the kick control from the second kick level on.
  void tampilkan_icon_kickblast();
  /// Uses a potion: a quarter of the life back, up to full.
  void tambah_darah();
  /// Raises the bubble shield for 15 seconds.
  void aktifkan_bubble();

 private:
  float timelimit_bubble = 0;
  kilat::Obj objBubble;
  int batasTimeLimitBubble = 15;
};
