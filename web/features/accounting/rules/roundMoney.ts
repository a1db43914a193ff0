// Ledger money keeps the local stores' cent rule: halves go up, toward positive infinity.
export { roundCents as roundMoney } from '../../../core/money/roundCents';
