// The controls of the main window that handlers address, with their kinds, and the handlers of
// the main window. Each list is expanded into typed members and bound once when the form is built.
#pragma once

// Each list is expanded twice: in form1.h into a null-initialised pointer member of its kind, and
// in bindControls into a findAs lookup by the stringized name, which throws logic_error when the
// main window lacks that control. A name added here needs a control of that name and kind in the
// main window.
#define SKID_FORM1_IMAGES(X)                                                                                \
  X(v1) X(vc1) X(t1) X(v2) X(fu1) X(o1) X(s1) X(s2) X(mov1) X(mov2) X(mov3) X(mov4) X(mov5) X(cl1) X(cl2) \
  X(cl3) X(cl4) X(clx) X(a1) X(a1b) X(a) X(vx1) X(Image1) X(Image157) X(man1) X(man2) X(man3) X(man4)      \
  X(man5) X(man6) X(man7) X(man8) X(man9) X(man10) X(man11) X(man12) X(man13) X(man14) X(man15) X(man16)  \
  X(man17) X(man18) X(man19) X(man20) X(p1) X(p2) X(p3) X(p4) X(p5) X(p6) X(p7) X(p8) X(p9) X(p10)

// Names must be unique across all the lists, because each one becomes a member of TForm1.
#define SKID_FORM1_LABELS(X) X(Label2) X(Label3) X(Label4) X(Label5) X(LT) X(LT1) X(px) X(Label24)

#define SKID_FORM1_PANELS(X) \
  X(Panel1) X(Panel16) X(Panel17) X(STR) X(menu) X(i) X(o) X(code) X(active) X(del) X(win) X(bas) X(s)

// Only the buttons that handlers address are listed; a click handler such as BitBtn1Click exists
// without its button being bound.
#define SKID_FORM1_BUTTONS(X) \
  X(c) X(bi) X(be) X(Button2) X(BitBtn3) X(BitBtn4) X(BitBtn5) X(BitBtn6) X(BitBtn20) X(BitBtn24)

#define SKID_FORM1_CHECKBOXES(X) X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6)

#define SKID_FORM1_RADIOBUTTONS(X) \
  X(RadioButton1) X(RadioButton2) X(RadioButton3) X(RadioButton4) X(RadioButton5) X(RadioButton6)

#define SKID_FORM1_EDITS(X) X(Edit1) X(Edit2) X(Edit3)

#define SKID_FORM1_MENUITEMS(X) X(Left1) X(Left2) X(Left3)

// Timer and as become TForm1 members too. The member Timer hides the class inside TForm1, so every
// use of the type there is written as ::skid::Timer or skid::Timer.
#define SKID_FORM1_TIMERS(X)                                                                                  \
  X(Timer1) X(Timer2) X(Timer3) X(Timer4) X(Timer5) X(Timer6) X(Timer7) X(Timer8) X(Timer9) X(Timer10)        \
  X(Timer11) X(as) X(Timer12) X(Timer13) X(Timer14) X(Timer15) X(Timer16) X(Timer17) X(Punkte) X(Timer)     \
  X(Timer18) X(Tman1) X(Tman2) X(Tman3) X(Tman4) X(Tcode) X(Tauto) X(Timer19) X(Timer20) X(Timer21) X(Timer22)

// Present only in the full program.
#define SKID_FORM1_ICON_TIMERS(X) X(tt1) X(tt2) X(tt3) X(tt4)

// Each entry becomes a void method of TForm1 and an entry of form1.cpp's table keyed by its
// stringized name, which is searched in list order. The group names in brackets are only comments
// inside the macro.
#define SKID_FORM1_HANDLERS(X)                                                                                \
  /* round setup */ X(BitBtn1Click) X(BitBtn7Click) X(BitBtn17Click) X(CheckBox1Click) X(CheckBox2Click)       \
  X(CheckBox3Click)                                                                                            \
  /* driving */ X(Left1Click) X(Left2Click) X(Left3Click)                                                      \
  /* track */ X(Timer10Timer) X(Timer11Timer) X(asTimer) X(Timer13Timer) X(Timer6Timer) X(Timer5Timer)          \
  /* obstacles */ X(Timer2Timer) X(Timer3Timer) X(Timer4Timer) X(Timer7Timer) X(Timer8Timer) X(Timer9Timer)     \
  X(Timer12Timer) X(Timer14Timer) X(Timer15Timer) X(Timer16Timer) X(Timer17Timer) X(BitBtn12Click)             \
  /* spectators */ X(Tman1Timer) X(Tman2Timer) X(Tman3Timer) X(Tman4Timer)                                     \
  /* pickups and clock */ X(PunkteTimer) X(TimerTimer) X(BitBtn8Click) X(BitBtn9Click)                         \
  /* main menu */ X(BitBtn11Click) X(BitBtn15Click) X(BitBtn2Click) X(BitBtn13Click) X(biClick)                 \
  X(BitBtn18Click) X(beClick)                                                                                  \
  /* codes */ X(cClick) X(BitBtn28Click) X(BitBtn20Click) X(BitBtn21Click) X(BitBtn10Click) X(BitBtn14Click)     \
  X(BitBtn23Click) X(BitBtn22Click) X(BitBtn24Click) X(BitBtn26Click) X(BitBtn19Click) X(TcodeTimer)          \
  X(Button2Click) X(BitBtn3Click) X(BitBtn4Click) X(BitBtn5Click) X(BitBtn6Click)                              \
  /* options */ X(Button1Click) X(BitBtn29Click) X(BitBtn30Click) X(BitBtn31Click) X(BitBtn32Click)            \
  X(CheckBox4Click) X(CheckBox5Click) X(CheckBox6Click)                                                        \
  /* intro */ X(TautoTimer) X(Timer19Timer) X(Timer20Timer) X(Timer21Timer) X(Timer22Timer) X(BitBtn33Click)     \
  /* music */ X(Timer1Timer) X(Timer18Timer) X(Button5Click)

// These are declared in TForm1 but kept out of the fixed table. handler() finds them only through
// the span given to the constructor, and with an empty span their timers stay unbound.
#define SKID_FORM1_ICON_HANDLERS(X) X(tt1Timer) X(tt2Timer) X(tt3Timer) X(tt4Timer)
