// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets screen readers read the screens' lists in list order. Qt Quick lists an item's accessible
// children in the order the items were made, and a list view makes and reuses its rows in
// whatever order the user scrolls; every accessible list view gives its rows by their place
// instead, top to bottom (the entries of a row, such as a grid's cards, left to right), and leaves
// out the rows it keeps for reuse. Takes effect for the whole process, once.
//
// It reaches into Qt Quick's private accessibility classes, whose layout belongs to one Qt
// version: built against another version, or run with another one, it changes nothing and lists
// are read in Qt's order.
void readListsInListOrder();
// Whether readListsInListOrder() takes effect on this Qt.
bool readsListsInListOrder();
