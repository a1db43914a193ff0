import type { Availability } from '../../model/catalog';
import { DEMO_STOREFRONT_CATEGORIES as CATEGORY_NAMES } from '../../demo/demoCatalogue';
import type { StorefrontCategory, StorefrontCollection, StorefrontProduct } from '../api/StorefrontService';
import { DEMO_PHOTOS, type DemoPhotoName } from './demoPhotos';

type DemoCategory = Omit<StorefrontCategory, 'productCount'> & { description: string };

const CATEGORY_DETAILS: Readonly<Record<string, { description: string; photo: DemoPhotoName }>> = {
  'cat-power': { description: 'Drivers, drills and saws for daily job-site work.', photo: 'driver' },
  'cat-auto': { description: 'Tires, jacks and sockets for the workshop bay.', photo: 'tire' },
  'cat-elec': { description: 'Work lights, meters and cords rated for trade use.', photo: 'light' },
  'cat-safety': { description: 'Gloves, vests and lamps that keep crews protected.', photo: 'gloves' },
  'cat-storage': { description: 'Cabinets and organisers that keep every tool in its place.', photo: 'cabinet' },
  'cat-measure': { description: 'Laser measures and levels for accurate layout.', photo: 'laser' },
};

export const DEMO_CATEGORIES: readonly DemoCategory[] = CATEGORY_NAMES.map((category) => ({
  ...category,
  description: CATEGORY_DETAILS[category.id].description,
  imageUrl: DEMO_PHOTOS[CATEGORY_DETAILS[category.id].photo],
}));

const DEFAULT_CREATED = '2026-08-01T12:00:00.000Z';
const dated = (day: string) => `2026-09-${day}T09:00:00.000Z`;

interface DemoProductInput {
  sku: string;
  title: string;
  brand: string;
  categoryId: string;
  price: number;
  compareAtPrice?: number;
  description: string;
  photos: DemoPhotoName[];
  attributes: Record<string, string>;
  availability?: Availability;
  stockCount?: number;
  featured?: boolean;
  color?: string;
  createdDay?: string;
}

function demoProduct(input: DemoProductInput): StorefrontProduct {
  return {
    id: input.sku,
    sku: input.sku,
    title: input.title,
    brand: input.brand,
    categoryId: input.categoryId,
    price: input.price,
    compareAtPrice: input.compareAtPrice ?? null,
    description: input.description,
    images: input.photos.map((photo, index) => ({
      url: DEMO_PHOTOS[photo],
      alt: index === 0 ? input.title : `${input.title} — view ${index + 1}`,
      primary: index === 0,
    })),
    ...(input.color && { color: input.color }),
    availability: input.availability ?? 'in_stock',
    stockCount: input.stockCount ?? null,
    variantCount: 1,
    priceFrom: null,
    variants: [],
    attributes: input.attributes,
    featured: input.featured ?? false,
    createdAt: input.createdDay ? dated(input.createdDay) : DEFAULT_CREATED,
  };
}

const DRIVER_SPECS = { Voltage: '20V', Drive: '1/4" hex', Speeds: '3', Weight: '2.9 lb' };
const VEST_SPECS = { Class: 'ANSI Class 2', Sizes: 'S–3XL', Pockets: '4' };

const PRODUCT_INPUTS: DemoProductInput[] = [
  { sku: 'QMH-1042', title: 'Cordless Impact Driver', brand: 'Harborline', categoryId: 'cat-power', price: 189.99, compareAtPrice: 219.99, description: 'Brushless impact driver with three speeds for fastening all day.', photos: ['driver', 'bench'], attributes: DRIVER_SPECS, featured: true, color: 'Black', createdDay: '20' },
  { sku: 'QMH-0884', title: 'All-Terrain Tire 265/70R17', brand: 'Roadmark', categoryId: 'cat-auto', price: 245, description: 'Three-ply sidewall tire for trucks that leave the pavement.', photos: ['tire'], attributes: { Load: '115T', Sidewall: '3-ply' }, availability: 'low_stock', stockCount: 3, featured: true },
  { sku: 'QMH-2310', title: 'Industrial LED Work Light', brand: 'Voltix', categoryId: 'cat-elec', price: 79.5, description: 'A 5,000 lumen flood light sealed against dust and rain.', photos: ['light'], attributes: { Output: '5,000 lm', Rating: 'IP65', Cord: '25 ft' }, availability: 'out_of_stock' },
  { sku: 'QMH-1907', title: 'Hydraulic Floor Jack 3 Ton', brand: 'Roadmark', categoryId: 'cat-auto', price: 329, description: 'Low-profile jack that lifts three tonnes with a few strokes.', photos: ['jack'], attributes: { Capacity: '3 t', Lift: '3.5–19.5"' }, featured: true },
  { sku: 'QMH-1541', title: 'Professional Safety Gloves', brand: 'Guardwell', categoryId: 'cat-safety', price: 24.9, description: 'Cut-resistant gloves with a nitrile grip.', photos: ['gloves'], attributes: { 'Cut level': 'A4', Grip: 'Nitrile' }, color: 'Grey' },
  { sku: 'QMH-3001', title: 'Digital Multimeter Pro', brand: 'Voltix', categoryId: 'cat-elec', price: 129, description: 'True RMS meter rated for industrial panels.', photos: ['meter'], attributes: { Measurement: 'True RMS', Rating: 'CAT III 1000 V' }, featured: true, createdDay: '25' },
  { sku: 'QMH-2200', title: 'Heavy Duty Tool Cabinet', brand: 'Stackwell', categoryId: 'cat-storage', price: 899, compareAtPrice: 999, description: 'Ten ball-bearing drawers on locking casters.', photos: ['cabinet', 'bench'], attributes: { Drawers: '10', Load: '1,200 lb', Weight: '210 lb' }, createdDay: '22' },
  { sku: 'QMH-2405', title: 'Compact Laser Measure', brand: 'Truline', categoryId: 'cat-measure', price: 64.99, description: 'Pocket laser measure with a backlit display.', photos: ['laser'], attributes: { Range: '165 ft', Accuracy: '±1/16"' } },
  { sku: 'QMH-1188', title: 'Professional Socket Set', brand: 'Roadmark', categoryId: 'cat-auto', price: 149, description: 'Ninety-four chrome vanadium pieces in a fitted case.', photos: ['sockets'], attributes: { Pieces: '94', Steel: 'Chrome vanadium' }, featured: true },
  { sku: 'QMH-1765', title: 'Rechargeable Headlamp', brand: 'Guardwell', categoryId: 'cat-safety', price: 39.9, description: 'Hands-free light that charges over USB-C.', photos: ['headlamp'], attributes: { Output: '600 lm', Charging: 'USB-C', Rating: 'IPX4' }, availability: 'low_stock', stockCount: 2 },
  { sku: 'QMH-2098', title: 'Heavy Duty Extension Reel', brand: 'Voltix', categoryId: 'cat-elec', price: 89, description: 'Fifty feet of 12 AWG cord on a steel reel.', photos: ['reel'], attributes: { Length: '50 ft', Gauge: '12 AWG', Outlets: '4' } },
  { sku: 'QMH-2650', title: 'Mobile Workbench', brand: 'Stackwell', categoryId: 'cat-storage', price: 459, description: 'A hardwood top on a rolling base with two shelves.', photos: ['bench', 'cabinet'], attributes: { Top: 'Hardwood', Width: '60"' }, createdDay: '27' },
  { sku: 'QMH-2412', title: 'Self-Leveling Laser Level', brand: 'Truline', categoryId: 'cat-measure', price: 119, compareAtPrice: 139, description: 'Cross-line laser level that levels itself in seconds.', photos: ['laser', 'bench'], attributes: { Lines: 'Cross', Range: '100 ft' }, featured: true, createdDay: '26' },
  { sku: 'QMH-1602', title: 'Hi-Vis Safety Vest', brand: 'Guardwell', categoryId: 'cat-safety', price: 14.5, description: 'Breathable mesh vest with reflective bands.', photos: ['gloves'], attributes: VEST_SPECS, color: 'Yellow' },
  { sku: 'QMH-1055', title: 'Compact Drill Driver', brand: 'Harborline', categoryId: 'cat-power', price: 94.9, description: 'Light two-speed drill for everyday holes and screws.', photos: ['driver'], attributes: { Voltage: '12V', Chuck: '3/8"' }, createdDay: '24' },
  { sku: 'QMH-1061', title: 'Cordless Circular Saw', brand: 'Harborline', categoryId: 'cat-power', price: 219, compareAtPrice: 249, description: 'Six and a half inch saw that cuts framing lumber in one pass.', photos: ['driver', 'bench'], attributes: { Voltage: '20V', Blade: '6-1/2"', Weight: '7.1 lb' }, featured: true, createdDay: '23' },
  { sku: 'QMH-1073', title: 'Rotary Hammer Drill', brand: 'Harborline', categoryId: 'cat-power', price: 279, description: 'SDS-plus hammer drill for concrete and masonry.', photos: ['driver'], attributes: { Chuck: 'SDS-plus', Impact: '2.6 J' }, availability: 'low_stock', stockCount: 4 },
  { sku: 'QMH-1043', title: 'Cordless Impact Driver', brand: 'Harborline', categoryId: 'cat-power', price: 194.99, description: 'Brushless impact driver with three speeds for fastening all day.', photos: ['driver'], attributes: DRIVER_SPECS, availability: 'low_stock', stockCount: 2, color: 'Blue' },
  { sku: 'QMH-1603', title: 'Hi-Vis Safety Vest', brand: 'Guardwell', categoryId: 'cat-safety', price: 14.5, description: 'Breathable mesh vest with reflective bands.', photos: ['gloves'], attributes: VEST_SPECS, color: 'Orange' },
  { sku: 'QMH-2460', title: 'Magnetic Torpedo Level', brand: 'Truline', categoryId: 'cat-measure', price: 32, description: 'Nine inch level with a magnetic edge.', photos: ['laser'], attributes: { Length: '9"', Vials: '3' } },
];

export const DEMO_PRODUCTS: readonly StorefrontProduct[] = PRODUCT_INPUTS.map(demoProduct);

/** Products sold as one, told apart by their options. */
export const DEMO_VARIANT_GROUPS: Readonly<Record<string, readonly string[]>> = {
  'impact-driver': ['QMH-1042', 'QMH-1043'],
  'hi-vis-vest': ['QMH-1602', 'QMH-1603'],
};

type DemoCollection = Omit<StorefrontCollection, 'productCount'> & { productIds: readonly string[] };

export const DEMO_COLLECTIONS: readonly DemoCollection[] = [
  {
    id: 'col-workshop',
    slug: 'workshop-essentials',
    title: 'Workshop essentials',
    description: 'The tools every bay reaches for first.',
    imageUrl: DEMO_PHOTOS.bench,
    productIds: ['QMH-1042', 'QMH-1188', 'QMH-3001', 'QMH-2650'],
  },
  {
    id: 'col-under-100',
    slug: 'under-100',
    title: 'Under $100',
    description: 'Dependable gear that keeps the budget in check.',
    imageUrl: DEMO_PHOTOS.gloves,
    productIds: ['QMH-2310', 'QMH-1765', 'QMH-2460', 'QMH-1602', 'QMH-1055', 'QMH-2098'],
  },
];
