import { z } from 'zod';
import type { CommerceDemoProduct } from '../demo/demoCatalogue';
import type { CommerceDemoOrder, CommerceDemoPromotion } from './demoOperations';

// The demo lists are read back from the web view's storage, where another build or a hand edit may have left
// anything: a record the pages cannot show is dropped on reading rather than taking the app down.
const text = z.string();
const amount = z.number().finite();
const count = z.number().int().nonnegative();

export const STORED_PRODUCT: z.ZodType<CommerceDemoProduct> = z.object({
  id: text,
  title: text,
  category: text,
  specification: text,
  price: amount,
  image: text,
  stock: z.object({ main: count, north: count, express: count }),
});

export const STORED_PROMOTION: z.ZodType<CommerceDemoPromotion> = z.object({
  id: text,
  type: text,
  title: text,
  code: text,
  expiration: text,
  minSpend: amount,
  terms: text,
  image: text.optional(),
});

export const STORED_ORDER: z.ZodType<CommerceDemoOrder> = z.object({
  id: text,
  customer: text,
  date: text,
  status: z.enum(['Pending', 'Shipped', 'Delivered']),
  total: amount,
  deliveryMethod: text,
  address: text,
  deliveryDate: text,
  store: z.enum(['main', 'north', 'express']),
});
