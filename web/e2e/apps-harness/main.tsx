import { createRoot } from 'react-dom/client';
import '../../styles/index.css';
import '../../styles/screens.css';
import { HARNESS_APPS } from './harnessApps';
import { STOREFRONT_BASE_PATH } from './StorefrontHarness';

// A storefront in url mode keeps its own addresses under its base path, without the query.
const appId = new URLSearchParams(window.location.search).get('app') ?? (window.location.pathname.startsWith(STOREFRONT_BASE_PATH) ? 'storefront' : '');
const App = Object.hasOwn(HARNESS_APPS, appId) ? HARNESS_APPS[appId] : undefined;
createRoot(document.getElementById('root')!).render(App ? <App /> : <p>No application named “{appId}”.</p>);
