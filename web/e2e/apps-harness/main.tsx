import { createRoot } from 'react-dom/client';
import '../../styles/index.css';
import '../../styles/screens.css';
import { HARNESS_APPS } from './harnessApps';

const appId = new URLSearchParams(window.location.search).get('app') ?? '';
const App = Object.hasOwn(HARNESS_APPS, appId) ? HARNESS_APPS[appId] : undefined;
createRoot(document.getElementById('root')!).render(App ? <App /> : <p>No application named “{appId}”.</p>);
