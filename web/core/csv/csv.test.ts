// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { csvField } from './csvField';
import { spreadsheetText } from './spreadsheetText';

describe('spreadsheetText', () => {
  it.each([
    ['=HYPERLINK("x")', `'=HYPERLINK("x")`],
    ['+1', "'+1"],
    ['-5 discount', "'-5 discount"],
    ['@SUM(A1)', "'@SUM(A1)"],
    ['Rent', 'Rent'],
    ['a=b', 'a=b'],
    ['', ''],
  ])('%j reads as %j', (typed, cell) => expect(spreadsheetText(typed)).toBe(cell));
});

describe('csvField', () => {
  it.each([
    ['Rent', 'Rent'],
    ['Rent, Office', '"Rent, Office"'],
    ['say "hi"', '"say ""hi"""'],
    ['two\nlines', '"two\nlines"'],
    ['bare\rreturn', '"bare\rreturn"'],
    ['', ''],
  ])('%j is written %j', (value, field) => expect(csvField(value)).toBe(field));
});
