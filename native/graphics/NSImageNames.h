// The platform's named system images, each as X(name): its name constant is "NSImageName" + name.
#pragma once

// Holds the image names in a single list, so that the declarations in the NSImage class and their
// definitions are generated from the same entries and cannot drift apart. The argument is a macro
// taking one name, which is applied to each entry in turn. A new entry must form a valid C++
// identifier that clashes with no other NSImage member, and each line but the last needs its
// trailing backslash.
#define GULLRAKE_NAMED_IMAGES(X)                                                                               \
  X(ActionTemplate) X(AddTemplate) X(Advanced) X(ApplicationIcon) X(BluetoothTemplate) X(Bonjour)             \
  X(BookmarksTemplate) X(Caution) X(ColorPanel) X(ColumnViewTemplate) X(Computer) X(DotMac)                   \
  X(EnterFullScreenTemplate) X(Everyone) X(ExitFullScreenTemplate) X(FlowViewTemplate) X(Folder)              \
  X(FolderBurnable) X(FolderSmart) X(FollowLinkFreestandingTemplate) X(FontPanel) X(GoLeftTemplate)           \
  X(GoRightTemplate) X(HomeTemplate) X(IChatTheaterTemplate) X(IconViewTemplate) X(Info)                      \
  X(InvalidDataFreestandingTemplate) X(LeftFacingTriangleTemplate) X(ListViewTemplate) X(LockLockedTemplate)  \
  X(LockUnlockedTemplate) X(MenuMixedStateTemplate) X(MenuOnStateTemplate) X(MobileMe) X(MultipleDocuments)   \
  X(Network) X(PathTemplate) X(PreferencesGeneral) X(QuickLookTemplate) X(RefreshFreestandingTemplate)        \
  X(RefreshTemplate) X(RemoveTemplate) X(RevealFreestandingTemplate) X(RightFacingTriangleTemplate)           \
  X(ShareTemplate) X(SlideshowTemplate) X(SmartBadgeTemplate) X(StatusAvailable) X(StatusNone)                \
  X(StatusPartiallyAvailable) X(StatusUnavailable) X(StopProgressFreestandingTemplate) X(StopProgressTemplate) \
  X(TrashEmpty) X(TrashFull) X(User) X(UserAccounts) X(UserGroup) X(UserGuest)
