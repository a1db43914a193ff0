import { Building2, LayoutDashboard, MapPin, Users, type LucideIcon } from 'lucide-react';

export interface AdminNavEntry {
  to: string;
  labelKey: string;
  icon: LucideIcon;
}

export interface AdminNavGroup {
  labelKey: string;
  entries: readonly AdminNavEntry[];
}

export const ADMIN_NAV_GROUPS: readonly AdminNavGroup[] = [
  {
    labelKey: 'admin.nav.groups.workspace',
    entries: [
      { to: '/admin/overview', labelKey: 'admin.nav.overview', icon: LayoutDashboard },
      { to: '/admin/profile', labelKey: 'admin.nav.profile', icon: Building2 },
      { to: '/admin/members', labelKey: 'admin.nav.members', icon: Users },
      { to: '/admin/locations', labelKey: 'admin.nav.locations', icon: MapPin },
    ],
  },
];

/** The entry's own page or a page under it; a path that merely starts with the same letters is another page. */
export function isNavEntryActive(pathname: string, target: string): boolean {
  return pathname === target || pathname.startsWith(`${target}/`);
}
