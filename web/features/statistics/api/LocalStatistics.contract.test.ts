import { DEMO_STORES } from '../../../core/session/demoStores';
import { createStatisticsService } from './createStatisticsService';
import { statisticsContract } from './testing/statisticsContract';

statisticsContract('LocalStatistics', async () => {
  localStorage.clear();
  return createStatisticsService(DEMO_STORES[0]!, null);
});
