// What other domains' tests may use to arrange statistics; the app never imports it.
export { anOverview } from './testing/anOverview';
export { aStatsProduct } from './testing/statisticsRecords';
