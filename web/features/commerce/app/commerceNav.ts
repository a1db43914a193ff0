import { Boxes, FolderKanban, Globe2, LayoutDashboard, Megaphone, Package, Paintbrush, ShoppingCart, Users, type LucideIcon } from 'lucide-react';

export type CommerceSection = 'dashboard' | 'orders' | 'products' | 'customers' | 'promotions' | 'sites' | 'catalog' | 'collections' | 'design';

export type CommerceMode = 'admin' | 'storefront';

export interface CommerceNavItem {
  label: string;
  section: CommerceSection;
  icon: LucideIcon;
  /** The Sites button counts the sites that are not archived. */
  badge?: number | 'sites';
}

export const COMMERCE_NAV_GROUPS: readonly { title: string; items: readonly CommerceNavItem[] }[] = [
  {
    title: 'Operations',
    items: [
      { label: 'Dashboard', section: 'dashboard', icon: LayoutDashboard },
      { label: 'Orders', section: 'orders', icon: ShoppingCart, badge: 12 },
    ],
  },
  {
    title: 'Commerce & Clients',
    items: [
      { label: 'Products', section: 'products', icon: Package },
      { label: 'Customers', section: 'customers', icon: Users },
      { label: 'Promotions & Content', section: 'promotions', icon: Megaphone },
    ],
  },
  {
    title: 'Storefronts',
    items: [
      { label: 'Sites', section: 'sites', icon: Globe2, badge: 'sites' },
      { label: 'Catalog', section: 'catalog', icon: Boxes },
      { label: 'Collections', section: 'collections', icon: FolderKanban },
      { label: 'Design', section: 'design', icon: Paintbrush },
    ],
  },
];

