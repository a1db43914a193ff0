import { useCallback } from 'react';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createProductService, type Product } from '../../inventory/index';
import { invoiceText } from '../rules/invoiceText';

const NO_PRODUCTS: Product[] = [];
const errorText = () => invoiceText('form.items.productsFailed');

/** The store's products for the invoice form, listed once per mount and again on each retry. */
export function useFormProducts() {
  const session = useApiSession();
  const { currentStore } = useStore();
  const load = useCallback(() => createProductService(currentStore, session).list(), [currentStore, session]);
  const { status, data, refresh } = useSectionData({ load, empty: NO_PRODUCTS, errorText });
  const failed = status === 'error';
  const retry = useCallback(() => void refresh(), [refresh]);
  return { products: failed ? NO_PRODUCTS : data, failed, retry };
}
