import { useContext } from 'react';
import { BusinessContext } from './businessContextValue';
import { DEMO_USER } from './demoUser';
import type { SuiteAccount } from './SuiteAccount';

/** The signed-in account, else the demo user. */
export function useBusiness(): SuiteAccount {
  return useContext(BusinessContext) ?? DEMO_USER;
}
