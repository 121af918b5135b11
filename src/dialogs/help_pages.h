// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DialogHost;
class PageLayout;
struct AboutLinks;

// The help window's static pages, built into their page the first time it is shown.
void buildFeaturesPage(const PageLayout &layout);
void buildShortcutsPage(const PageLayout &layout);
void buildAboutPage(const PageLayout &layout, DialogHost &host, const AboutLinks &links);
