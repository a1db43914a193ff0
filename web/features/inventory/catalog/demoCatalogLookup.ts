import type { CatalogLookup } from './CatalogLookup';
import type { CatalogMatch } from './CatalogMatch';

const SOURCE = 'Demo product catalog';

export const DEMO_CATALOG: readonly CatalogMatch[] = [
  {
    name: 'Brightline 20-Volt Brushless Impact Driver',
    brand: 'Brightline Tools',
    modelNumber: 'DCF887B',
    barcode: '885911425315',
    category: 'Power tools',
    color: 'Yellow / Black',
    suggestedPrice: 149,
    description: 'Compact brushless 1/4-inch three-speed impact driver.',
    source: SOURCE,
  },
  {
    name: 'Digital Multimeter',
    brand: 'Brightline Tools',
    modelNumber: 'MM400',
    barcode: '092644690204',
    category: 'Electrical',
    color: 'Orange / Black',
    suggestedPrice: 54.97,
    description: 'Auto-ranging digital multimeter for AC/DC voltage, current and resistance.',
    source: SOURCE,
  },
];

/** The built-in catalogue of demo mode: blanks and dashes do not count, nor letter case. */
export const demoCatalogLookup: CatalogLookup = {
  async findByCode(code) {
    const wanted = code.replace(/[\s-]/g, '').toUpperCase();
    return DEMO_CATALOG.find((record) => record.barcode === wanted || record.modelNumber?.toUpperCase() === wanted) ?? null;
  },
};
