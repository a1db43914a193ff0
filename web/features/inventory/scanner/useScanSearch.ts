import { useRef, useState } from 'react';
import { failureMessage } from '../../../core/errors/failureMessage';
import { useT } from '../../../core/i18n/useT';
import type { Product } from '../model/Product';
import { demoProductLookup } from './demoProductLookup';
import { findInCatalog } from './findInCatalog';

type SearchStatus = 'idle' | 'searching' | 'not-found';

/** One search at a time for a scanned or typed code: by the given lookup, else in the catalog, else in the demo stock. */
export function useScanSearch(lookup?: (code: string) => Promise<Product | null>, catalog?: readonly Product[]) {
  const { t } = useT('inventory');
  const [text, setText] = useState('');
  const [status, setStatus] = useState<SearchStatus>('idle');
  const [found, setFound] = useState<Product | null>(null);
  const [searchError, setSearchError] = useState('');
  const [receivingUnits, setReceivingUnits] = useState(false);
  const [receiveKey, setReceiveKey] = useState(0);
  const searching = useRef(false);

  const search = async (given?: string) => {
    const code = (given ?? text).trim();
    if (!code || searching.current) return;
    searching.current = true;
    setStatus('searching');
    setFound(null);
    setSearchError('');
    setReceivingUnits(false);
    setReceiveKey((key) => key + 1);
    try {
      const product = lookup ? await lookup(code) : catalog ? findInCatalog(catalog, code.toLowerCase()) : await demoProductLookup(code);
      setFound(product);
      setStatus(product ? 'idle' : 'not-found');
    } catch (failure) {
      // A failed lookup ends the search like any other, with its reason shown.
      const reason = failureMessage(failure);
      setSearchError(reason ? t('scanner.searchFailed', { reason }) : t('scanner.searchFailedNoReason'));
      setStatus('idle');
    } finally {
      searching.current = false;
    }
  };

  /** Forgets the last answer, keeping the code. */
  const clear = () => {
    setFound(null);
    setReceivingUnits(false);
    setStatus('idle');
    setSearchError('');
  };

  return { text, setText, status, found, searchError, receivingUnits, setReceivingUnits, receiveKey, search, clear, busy: () => searching.current };
}
