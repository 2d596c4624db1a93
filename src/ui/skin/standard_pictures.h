#pragma once

#include "ui/skin/picture_ids.h"

// The interface pictures that several screens share.

inline constexpr PictureId kStoneBackground{3200};
inline constexpr PictureId kPlaceholderPicture{3530};
inline constexpr PictureId kDefaultPortrait{3286, 3725};

inline constexpr PanelId kPaperPanel{3015, 3670};
inline constexpr PanelId kBookPanel{3030, 3882};
inline constexpr PanelId kSpellbookPanel{3039, 3873};

inline constexpr FrameId kOuterFrame{3090, 3190};
inline constexpr FrameId kLargeFrame{3090};
inline constexpr FrameId kSmallFrame{3190};
inline constexpr FrameId kThinFrame{3923};
inline constexpr FrameId kPortraitFrame{3100, 3190};
inline constexpr FrameId kSeparatorFrame{3120, 3190};
inline constexpr FrameId kListFrame{3150};
inline constexpr FrameId kSelectionFrame{3210};
inline constexpr FrameId kPictureFrame{3550};

inline constexpr BarId kMessageButtonBar{PictureId{3024, 3679}};
inline constexpr BarId kTextButtonBar{PictureId{3110, 3658}};

inline constexpr ButtonId kOkButton{3324, 3691};
inline constexpr ButtonId kCancelButton{3224, 3685};
inline constexpr ButtonId kRepairButton{3350, 3732};

inline constexpr ButtonId kPreviousPageButton{3220, 4229};
inline constexpr ButtonId kNextPageButton{3222, 4231};
inline constexpr ButtonId kUpButton{3330, 4233};
inline constexpr ButtonId kDownButton{3332, 4235};
inline constexpr ButtonId kMaximumButton{3334, 4237};
inline constexpr ButtonId kMinimumButton{3336, 4239};
