#pragma once

#include "ui/skin/picture_ids.h"

// The interface pictures that several screens share.
namespace skin {

inline constexpr PictureId kBackground{3200};
inline constexpr PictureId kPlaceholder{3530};
inline constexpr PictureId kDefaultPortrait{3286, 3725};

inline constexpr PanelId kPaper{3015, 3670};
inline constexpr PanelId kBook{3030, 3882};
inline constexpr PanelId kSpellbook{3039, 3873};

inline constexpr FrameId kOuterFrame{3090, 3190};
inline constexpr FrameId kLargeFrame{3090};
inline constexpr FrameId kSmallFrame{3190};
inline constexpr FrameId kThinFrame{3923};
inline constexpr FrameId kPortraitFrame{3100, 3190};
inline constexpr FrameId kSeparatorFrame{3120, 3190};
inline constexpr FrameId kListFrame{3150};
inline constexpr FrameId kSelectionFrame{3210};
inline constexpr FrameId kPictureFrame{3550};

inline constexpr BarId kMessageButton{PictureId{3024, 3679}};
inline constexpr BarId kTextButton{PictureId{3110, 3658}};

inline constexpr ButtonId kOk{3324, 3691};
inline constexpr ButtonId kCancel{3224, 3685};
inline constexpr ButtonId kRepair{3350, 3732};

inline constexpr ButtonId kListUp{3160};
inline constexpr ButtonId kListDown{3162};
inline constexpr ButtonId kPreviousPage{3220, 4229};
inline constexpr ButtonId kNextPage{3222, 4231};
inline constexpr ButtonId kArrowUp{3330, 4233};
inline constexpr ButtonId kArrowDown{3332, 4235};
inline constexpr ButtonId kToMaximum{3334, 4237};
inline constexpr ButtonId kToMinimum{3336, 4239};

}  // namespace skin
