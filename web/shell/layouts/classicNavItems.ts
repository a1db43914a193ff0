import {
  BarChart3,
  Calculator,
  ClipboardCheck,
  FileSignature,
  FileText,
  Handshake,
  LayoutDashboard,
  Package,
  RotateCcw,
  Truck,
  UserCog,
  Users,
  type LucideIcon,
} from 'lucide-react';

export interface ClassicNavItem {
  label: string;
  route: string;
  icon: LucideIcon;
  /** Shown only to users the audit policy admits. */
  auditOnly?: boolean;
}

/** The only links to the older pages, in sidebar order; fixed English labels. */
export const CLASSIC_NAV_ITEMS: readonly ClassicNavItem[] = [
  { label: 'Dashboard', route: '/dashboard', icon: LayoutDashboard },
  { label: 'Inventory', route: '/inventory', icon: Package },
  { label: 'Transit', route: '/transit', icon: Truck },
  { label: 'Invoices', route: '/invoices', icon: FileText },
  { label: 'Waivers', route: '/waivers', icon: FileSignature },
  { label: 'Representatives', route: '/representatives', icon: Handshake },
  { label: 'Customers', route: '/customers', icon: Users },
  { label: 'Returns', route: '/returns', icon: RotateCcw },
  { label: 'Statistics', route: '/statistics', icon: BarChart3 },
  { label: 'Accounting', route: '/accounting', icon: Calculator },
  { label: 'Audit', route: '/audit', icon: ClipboardCheck, auditOnly: true },
  { label: 'User Management', route: '/users', icon: UserCog },
];
