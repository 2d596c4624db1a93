/*
 * Wraps shared entries of `Pictures` in the id types that decide how many records are read from
 * each. Skin takes eight in a row for a FrameId and nine for a PanelId, and a button's pressed
 * picture is the record after its normal one, so an entry put in the wrong type would draw its
 * neighbours' records.
 */
#pragma once

#include "ui/skin/interface_pictures.h"
#include "ui/skin/picture_ids.h"

// The interface pictures that several screens share.

inline constexpr PictureId kStoneBackground{Pictures::kStoneBackground};
inline constexpr PictureId kPlaceholderPicture{Pictures::kNoPicture};
inline constexpr PictureId kDefaultPortrait{Pictures::kStrangerMark};

inline constexpr PanelId kPaperPanel{Pictures::kPaperPanel};
inline constexpr PanelId kBookPanel{Pictures::kBookPanel};
inline constexpr PanelId kSpellbookPanel{Pictures::kSpellbookPanel};

// The first number serves both large screens and the second both small ones, so 240 x 240 gets the
// same record as 320 x 320 here, whatever the source entry holds for it.
inline constexpr FrameId kOuterFrame{Pictures::kLargeFrame.wide, Pictures::kSmallFrame.wide};
inline constexpr FrameId kLargeFrame{Pictures::kLargeFrame};
inline constexpr FrameId kSmallFrame{Pictures::kSmallFrame};
inline constexpr FrameId kThinFrame{Pictures::kThinFrame};
inline constexpr FrameId kPortraitFrame{Pictures::kPortraitFrame.wide, Pictures::kSmallFrame.wide};
inline constexpr FrameId kSeparatorFrame{Pictures::kSeparatorFrame.wide,
                                         Pictures::kSmallFrame.wide};
inline constexpr FrameId kListFrame{Pictures::kListFrame};
inline constexpr FrameId kSelectionFrame{Pictures::kSelectionFrame};
inline constexpr FrameId kPictureFrame{Pictures::kPictureFrame};

// Only the first record is given, so BarId's default steps apply: normal pieces at +0, +2 and +4,
// pressed ones at +1, +3 and +5.
inline constexpr BarId kMessageButtonBar{Pictures::kBoxesBar};
inline constexpr BarId kTextButtonBar{Pictures::kTextButtonBar};

inline constexpr ButtonId kOkButton{Pictures::kOkButton};
inline constexpr ButtonId kCancelButton{Pictures::kCancelButton};
inline constexpr ButtonId kRepairButton{Pictures::kRepairButton};

inline constexpr ButtonId kPreviousPageButton{Pictures::kPreviousPageButton};
inline constexpr ButtonId kNextPageButton{Pictures::kNextPageButton};
inline constexpr ButtonId kUpButton{Pictures::kUpButton};
inline constexpr ButtonId kDownButton{Pictures::kDownButton};
inline constexpr ButtonId kMaximumButton{Pictures::kMaximumButton};
inline constexpr ButtonId kMinimumButton{Pictures::kMinimumButton};
