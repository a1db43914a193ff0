// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parsePaymentTerms, type ParsedPaymentTerms } from './parsePaymentTerms';
import type { InstallmentFrequency, PaymentOption } from './paymentOptions';
import { paymentTermsText } from './paymentTermsText';

describe('payment terms text', () => {
  it.each<[PaymentOption, number | undefined, InstallmentFrequency | undefined, string]>([
    ['Payment Plan', 4, 'Biweekly', 'Payment plan: 4 biweekly installments'],
    ['Payment Plan', 6, 'Monthly', 'Payment plan: 6 monthly installments'],
    ['Cash', undefined, undefined, 'Cash'],
    ['Credit Card', 4, 'Weekly', 'Credit Card'],
    ['Bank Transfer', undefined, undefined, 'Bank Transfer'],
  ])('%s %s %s gives "%s"', (option, count, frequency, text) => {
    expect(paymentTermsText(option, count, frequency)).toBe(text);
  });

  it.each<[string, ParsedPaymentTerms]>([
    ['payment plan: 4 BIWEEKLY installments', { paymentOption: 'Payment Plan', installmentCount: 4, installmentFrequency: 'Biweekly' }],
    ['  Payment plan: 12 weekly installments ', { paymentOption: 'Payment Plan', installmentCount: 12, installmentFrequency: 'Weekly' }],
    ['Bank Transfer', { paymentOption: 'Bank Transfer', installmentCount: 3, installmentFrequency: 'Monthly' }],
    ['Credit Card', { paymentOption: 'Credit Card', installmentCount: 3, installmentFrequency: 'Monthly' }],
    ['Net 30', { paymentOption: 'Cash', installmentCount: 3, installmentFrequency: 'Monthly' }],
    ['Due on receipt', { paymentOption: 'Cash', installmentCount: 3, installmentFrequency: 'Monthly' }],
    ['Payment plan: 4 biweekly installments, then more', { paymentOption: 'Cash', installmentCount: 3, installmentFrequency: 'Monthly' }],
  ])('parses "%s"', (text, parsed) => {
    expect(parsePaymentTerms(text)).toEqual(parsed);
  });
});
