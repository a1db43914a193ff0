// What other domains' tests may use to arrange inventory; the app never imports it.
export { writeLocalProducts } from './api/testing/writeLocalProducts';
