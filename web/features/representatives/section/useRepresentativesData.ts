import { useCallback, useEffect, useMemo, useState } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createRepresentativesService } from '../api/createRepresentativesService';
import { RepresentativeError } from '../api/RepresentativeError';
import type { Representative } from '../model/Representative';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import { representativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { repText } from '../model/repText';
import { loadingWindow } from './loadingWindow';
import { useThenRefresh } from '../../../core/session/useThenRefresh';

interface Lists {
  representatives: Representative[];
  sales: RepSale[];
  returns: RepReturn[];
}

export interface RepresentativesData extends Lists {
  status: 'loading' | 'ready' | 'error';
  error: string | null;
  refresh: () => Promise<void>;
  create: (values: RepresentativeValues) => Promise<Representative>;
  update: (representative: Representative, values: RepresentativeValues) => Promise<Representative>;
  setStatusOf: (representative: Representative, status: Representative['status']) => Promise<Representative>;
  remove: (representative: Representative) => Promise<void>;
}

/** The team of the current store with its activity; every operation is followed by a full reload. */
export function useRepresentativesData(): RepresentativesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createRepresentativesService(currentStore, session), [currentStore, session]);
  const [lists, setLists] = useState<Lists>({ representatives: [], sales: [], returns: [] });
  const [status, setStatus] = useState<RepresentativesData['status']>('loading');
  // The failure itself, so its text is read in the language shown at each render.
  const [failure, setFailure] = useState<unknown>(null);

  const refresh = useCallback(async () => {
    const { from, salesFrom } = loadingWindow();
    try {
      const [representatives, sales, returns] = await Promise.all([service.list(), service.listSales(salesFrom), service.listReturns(from)]);
      setLists({ representatives, sales, returns });
      setFailure(null);
      setStatus('ready');
    } catch (refusal) {
      setFailure(refusal);
      setStatus('error');
    }
  }, [service]);

  useEffect(() => {
    setStatus('loading');
    void refresh();
  }, [refresh]);

  const thenRefresh = useThenRefresh(refresh);

  const error = failure === null ? null : failure instanceof RepresentativeError ? failure.message : repText('page.loadError');

  return {
    ...lists,
    status,
    error,
    refresh,
    create: (values) => thenRefresh(service.create(values)),
    update: (representative, values) => thenRefresh(service.update(representative.id, values, representative.rowVersion)),
    setStatusOf: (representative, next) => thenRefresh(service.update(representative.id, { ...representativeValues(representative), status: next }, representative.rowVersion)),
    remove: (representative) => thenRefresh(service.remove(representative.id)),
  };
}
