import { useEffect, useState } from 'react';
import { SUPPORTED_LANGUAGES } from './language';
import { hasModuleDictionaries, loadModuleDictionaries } from './loadDictionaries';

/**
 * For screens that show documents in a record's own language: fetches the other language's texts too,
 * and renders again once they are in.
 */
export function useAllModuleLanguages(): boolean {
  const allLoaded = () => SUPPORTED_LANGUAGES.every(hasModuleDictionaries);
  const [loaded, setLoaded] = useState(allLoaded);
  useEffect(() => {
    if (loaded) return;
    let current = true;
    void Promise.all(SUPPORTED_LANGUAGES.map(loadModuleDictionaries)).then(() => {
      if (current) setLoaded(true);
    });
    return () => {
      current = false;
    };
  }, [loaded]);
  return loaded;
}
