import { INVENTORY_DETAIL_ES } from './inventoryDetail';

export const INVENTORY_ES = {
  ...INVENTORY_DETAIL_ES,
  stockStatus: {
    'In stock': 'En stock',
    'Low stock': 'Stock bajo',
    'Out of stock': 'Agotado',
  },
  updated: {
    notRecorded: 'Sin registrar',
  },
};
