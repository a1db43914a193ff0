import { Boxes, Contact, Settings, ShoppingBag, type LucideIcon } from 'lucide-react';
import type { SuiteAppId } from './suiteApps';

export interface SuiteAppVisual {
  icon: LucideIcon;
  /** Fills the icon tile. */
  color: string;
  /** The small tiles of the lists: the colour at 10 %. */
  tint: string;
}

const visual = (icon: LucideIcon, color: string): SuiteAppVisual => ({ icon, color, tint: `${color}1a` });

export const SUITE_APP_VISUALS: Record<SuiteAppId, SuiteAppVisual> = {
  inventory: visual(Boxes, '#2aa9af'),
  ecommerce: visual(ShoppingBag, '#e76f51'),
  crm: visual(Contact, '#3977c3'),
  admin: visual(Settings, '#64748b'),
};
