export const INVENTORY_EN = {
  stockStatus: {
    'In stock': 'In stock',
    'Low stock': 'Low stock',
    'Out of stock': 'Out of stock',
  },
  updated: {
    notRecorded: 'Not recorded',
  },
};
