import { useCallback, useMemo } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import type { ProductCategory } from '../../inventory/index';
import { createStatisticsService } from '../api/createStatisticsService';
import type { StatisticsOverview } from '../model/StatisticsOverview';
import { StatisticsError } from '../model/StatisticsError';
import { periodRange, type StatisticsPeriod } from '../model/statisticsPeriods';

const NO_CATEGORIES: ProductCategory[] = [];

const errorText = (failure: unknown) => (failure instanceof StatisticsError ? failure.message : translate('statistics', 'loadFailed'));

/** The store's overview for a period and category, the last one kept on screen while a newer one loads. */
export function useStatisticsOverview(period: StatisticsPeriod, categoryId: string | null) {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createStatisticsService(currentStore, session), [currentStore, session]);
  const loadOverview = useCallback(
    (query: { period: StatisticsPeriod; categoryId: string | null }) => service.overview({ ...periodRange(query.period), categoryId: query.categoryId }),
    [service],
  );
  const overview = useSectionData<StatisticsOverview | null, { period: StatisticsPeriod; categoryId: string | null }>({
    load: loadOverview,
    query: { period, categoryId },
    empty: null,
    errorText,
  });
  // A failed category list leaves only "All categories".
  const loadCategories = useCallback(() => service.listCategories().catch(() => NO_CATEGORIES), [service]);
  const categories = useSectionData<ProductCategory[]>({ load: loadCategories, empty: NO_CATEGORIES, errorText });
  return {
    status: overview.status,
    error: overview.error,
    overview: overview.data,
    updating: overview.reading && overview.data !== null,
    categories: categories.data,
    refresh: overview.refresh,
  };
}
