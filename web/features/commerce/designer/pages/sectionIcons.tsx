import { Pilcrow, Image, LayoutGrid, Mail, Megaphone, MessageSquareQuote, ShoppingBag, type LucideIcon } from 'lucide-react';
import type { StorefrontSectionType } from '../../storefront/model/sections';

export const SECTION_ICONS: Readonly<Record<StorefrontSectionType, LucideIcon>> = {
  hero: Image,
  featured_collections: LayoutGrid,
  featured_products: ShoppingBag,
  banner: Megaphone,
  testimonials: MessageSquareQuote,
  rich_text: Pilcrow,
  contact: Mail,
};
