export const INVENTORY_ES = {
  stockStatus: {
    'In stock': 'En stock',
    'Low stock': 'Stock bajo',
    'Out of stock': 'Agotado',
  },
  updated: {
    notRecorded: 'Sin registrar',
  },
};
