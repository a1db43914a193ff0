import { useEffect, useMemo, useRef, useState } from 'react';
import type { ProductsService, Product } from '../../inventory/index';
import type { InvoiceFormLine } from './InvoiceFormLine';

type SerialLister = Pick<ProductsService, 'listSerials'>;

/** SKU → store serials, asked once per SKU while the form is open; a failed list stays empty. */
export function useKnownSerials(lines: readonly InvoiceFormLine[], products: readonly Product[], service: SerialLister): ReadonlyMap<string, readonly string[]> {
  const [known, setKnown] = useState<ReadonlyMap<string, readonly string[]>>(new Map());
  const requested = useRef(new Set<string>());
  const skuKey = useMemo(() => [...new Set(lines.filter((line) => !line.custom && line.sku).map((line) => line.sku))].sort().join('\n'), [lines]);

  useEffect(() => {
    for (const sku of skuKey ? skuKey.split('\n') : []) {
      if (requested.current.has(sku)) continue;
      const product = products.find((candidate) => candidate.sku === sku);
      if (!product) continue;
      requested.current.add(sku);
      setKnown((current) => new Map(current).set(sku, []));
      service.listSerials(product).then(
        (serials) => setKnown((current) => new Map(current).set(sku, serials.map((serial) => serial.storeSerial))),
        () => undefined,
      );
    }
  }, [skuKey, products, service]);

  return known;
}
