#pragma once

namespace qh::host {

// Makes assistive technology see headings as headings and the picture as a graphic: labels
// with a heading level get the heading role, the picture widget the graphic role. Installed
// once per process; safe to call again.
void InstallAccessibleRoles();

}  // namespace qh::host
