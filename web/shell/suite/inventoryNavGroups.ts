import { Boxes, Calculator, ChartColumn, ClipboardCheck, FileCheck2, FileText, LayoutDashboard, RotateCcw, Truck, UserRound, Users, type LucideIcon } from 'lucide-react';
import type { SuiteSection } from '../../core/suite/SuiteSection';

export interface InventoryNavGroup {
  id: 'operations' | 'sales' | 'insights';
  items: readonly { section: SuiteSection; icon: LucideIcon }[];
}

/** The sidebar's groups and sections, in order; labels are `nav.groups.<id>` and `nav.items.<section>`. */
export const INVENTORY_NAV_GROUPS: readonly InventoryNavGroup[] = [
  {
    id: 'operations',
    items: [
      { section: 'dashboard', icon: LayoutDashboard },
      { section: 'inventory', icon: Boxes },
      { section: 'transit', icon: Truck },
    ],
  },
  {
    id: 'sales',
    items: [
      { section: 'invoices', icon: FileText },
      { section: 'customers', icon: Users },
      { section: 'representatives', icon: UserRound },
      { section: 'returns', icon: RotateCcw },
      { section: 'waivers', icon: FileCheck2 },
    ],
  },
  {
    id: 'insights',
    items: [
      { section: 'statistics', icon: ChartColumn },
      { section: 'accounting', icon: Calculator },
      { section: 'audit', icon: ClipboardCheck },
    ],
  },
];
