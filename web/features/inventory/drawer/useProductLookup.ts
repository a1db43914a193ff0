import { useState } from 'react';
import type { CatalogLookup } from '../catalog/CatalogLookup';
import type { CatalogMatch } from '../catalog/CatalogMatch';
import { ProductLookupError } from '../catalog/ProductLookupError';
import type { LookupStatus } from './ProductLookupPanel';

/** The barcode lookup of the product form: its status, the source of a match, and the search that fills the form. */
export function useProductLookup(lookupService: CatalogLookup) {
  const [status, setStatus] = useState<LookupStatus>('idle');
  const [source, setSource] = useState('');

  const find = async (barcode: string, fill: (match: CatalogMatch) => void) => {
    if (!barcode.trim()) {
      setStatus('empty');
      return;
    }
    setStatus('loading');
    setSource('');
    try {
      const match = await lookupService.findByCode(barcode);
      if (!match) {
        setStatus('missing');
        return;
      }
      fill(match);
      setSource(match.source);
      setStatus('found');
    } catch (failure) {
      setStatus(failure instanceof ProductLookupError && failure.code === 'INVALID' ? 'invalid' : 'error');
    }
  };

  return { status, source, find, forget: () => setStatus('idle') };
}
