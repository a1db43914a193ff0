import { DEMO_PHOTOS, type DemoPhotoName } from '../storefront/demo/demoPhotos';

/** The demo storefront's categories: the catalogue source names its categories by these ids. */
export const DEMO_STOREFRONT_CATEGORIES: readonly { id: string; name: string; slug: string }[] = [
  { id: 'cat-power', name: 'Power Tools', slug: 'power-tools' },
  { id: 'cat-auto', name: 'Automotive', slug: 'automotive' },
  { id: 'cat-elec', name: 'Electrical', slug: 'electrical' },
  { id: 'cat-safety', name: 'Safety', slug: 'safety' },
  { id: 'cat-storage', name: 'Storage', slug: 'storage' },
  { id: 'cat-measure', name: 'Measurement', slug: 'measurement' },
];

export interface CommerceStock {
  main: number;
  north: number;
  express: number;
}

export interface CommerceDemoProduct {
  id: string;
  title: string;
  category: string;
  specification: string;
  price: number;
  image: string;
  stock: CommerceStock;
}

const product = (id: string, title: string, category: string, specification: string, price: number, image: DemoPhotoName, stock: [number, number, number]): CommerceDemoProduct => ({
  id,
  title,
  category,
  specification,
  price,
  image: DEMO_PHOTOS[image],
  stock: { main: stock[0], north: stock[1], express: stock[2] },
});

/** The e-commerce admin's demo catalogue; the local catalogue source reads it too. */
export const COMMERCE_DEMO_PRODUCTS: readonly CommerceDemoProduct[] = [
  product('QMH-1042', 'Cordless Impact Driver', 'Power Tools', '20V brushless · 1/4" hex · 3 speeds', 189.99, 'driver', [18, 11, 6]),
  product('QMH-0884', 'All-Terrain Tire 265/70R17', 'Automotive', 'Load 115T · 3-ply sidewall', 245, 'tire', [4, 8, 2]),
  product('QMH-2310', 'Industrial LED Work Light', 'Electrical', '5,000 lm · IP65 · 25 ft cord', 79.5, 'light', [12, 7, 4]),
  product('QMH-1907', 'Hydraulic Floor Jack 3 Ton', 'Automotive', '3 t capacity · 3.5–19.5" lift', 329, 'jack', [11, 6, 3]),
  product('QMH-1541', 'Professional Safety Gloves', 'Safety', 'Cut level A4 · nitrile grip', 18.75, 'gloves', [37, 22, 14]),
  product('QMH-2754', 'Digital Multimeter Pro', 'Electrical', 'True RMS · CAT III 1000 V', 64.99, 'meter', [24, 15, 8]),
  product('QMH-3208', 'Heavy Duty Tool Cabinet', 'Storage', '10 drawers · 1,200 lb load', 549, 'cabinet', [6, 4, 2]),
  product('QMH-4112', 'Compact Laser Measure', 'Measurement', '165 ft range · ±1/16"', 92, 'laser', [19, 12, 9]),
  product('QMH-4280', 'Professional Socket Set', 'Automotive', '94 pieces · chrome vanadium', 139.5, 'sockets', [16, 10, 7]),
  product('QMH-4391', 'Rechargeable Headlamp', 'Safety', '600 lm · USB-C · IPX4', 42.75, 'headlamp', [28, 18, 12]),
  product('QMH-4476', 'Heavy Duty Extension Reel', 'Electrical', '50 ft · 12 AWG · 4 outlets', 84.25, 'reel', [13, 9, 5]),
  product('QMH-4522', 'Modular Parts Organizer', 'Storage', '24 bins · stackable', 68, 'bench', [21, 14, 8]),
];

/** The demo storefront category id of a category name, or the name itself when none has it. */
export function demoCategoryId(name: string): string {
  return DEMO_STOREFRONT_CATEGORIES.find((category) => category.name === name)?.id ?? name;
}

export const totalStock = (stock: CommerceStock): number => stock.main + stock.north + stock.express;
