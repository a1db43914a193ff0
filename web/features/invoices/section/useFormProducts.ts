import { useCallback } from 'react';
import { useStoreCatalogue, type Product } from '../../inventory/index';
import { invoiceText } from '../rules/invoiceText';

const NO_PRODUCTS: Product[] = [];
const errorText = () => invoiceText('form.items.productsFailed');

/** The store's products for the invoice form, from the session's catalogue, and read again on each retry. */
export function useFormProducts() {
  const { status, data, refresh } = useStoreCatalogue(errorText);
  const failed = status === 'error';
  const retry = useCallback(() => void refresh(), [refresh]);
  return { products: failed ? NO_PRODUCTS : data, failed, retry };
}
