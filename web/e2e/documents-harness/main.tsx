import { createRoot } from 'react-dom/client';
import '../../styles/index.css';
import '../../styles/screens.css';
import { setAuthTokenProvider } from '../../core/api/authProviders';
import { readStoredLanguage } from '../../core/i18n/language';
import { loadModuleDictionaries } from '../../core/i18n/loadDictionaries';
import { cropSignatureImage } from '../../features/waivers/documents/cropSignatureImage';
import { inkBounds } from '../../features/waivers/documents/inkBounds';
import { DocumentsHarness } from './DocumentsHarness';

declare global {
  interface Window {
    /** Put in place by the test, which signed in on the stand-in's user pool. */
    __QMH_TEST_ID_TOKEN__?: string;
    /** The signature image functions, which need a real canvas. */
    __QMH_SIGNATURE__?: { inkBounds: typeof inkBounds; cropSignatureImage: typeof cropSignatureImage };
  }
}

window.__QMH_SIGNATURE__ = { inkBounds, cropSignatureImage };
setAuthTokenProvider(async () => window.__QMH_TEST_ID_TOKEN__ ?? null);
// The documents read the suite's dictionaries, which the app loads when the suite opens.
void loadModuleDictionaries(readStoredLanguage()).then(() => createRoot(document.getElementById('root')!).render(<DocumentsHarness />));
