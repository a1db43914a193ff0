import { INVENTORY_DETAIL_EN } from './inventoryDetail';

export const INVENTORY_EN = {
  ...INVENTORY_DETAIL_EN,
  stockStatus: {
    'In stock': 'In stock',
    'Low stock': 'Low stock',
    'Out of stock': 'Out of stock',
  },
  updated: {
    notRecorded: 'Not recorded',
  },
};
