// Compares two pictures of the game's canvas of any sizes with the same 9:16 shape: both are
// brought to the smaller one's size (at most 540 × 960) by averaging; the mean difference of their colours (0-255)
// and the share of pixels far apart (a digit drawn differently shows there) are printed and held
// to tolerances. With X,Y,W,H only that rectangle of B's pixels is compared (the canvas in a
// screenshot of a page with bars).
//   node tools/web-compare-png.js A.png B.png MAX_MEAN MAX_FAR_PERCENT [X,Y,W,H]    exit 0 when within both
'use strict';
const fs = require('fs');
const zlib = require('zlib');

// 8-bit RGB or RGBA, not interlaced: what SDL_image and Chromium write.
function readPng(file) {
  const data = fs.readFileSync(file);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error(file + ' is not a PNG');
  let width = 0, height = 0, channels = 0;
  const compressed = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(file + ': only 8-bit RGB(A) PNGs are read');
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rgb = new Float64Array(width * height * 3);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let c = 0; c < 3; ++c) rgb[(y * width + x) * 3 + c] = line[x * channels + c];
    previous = line;
  }
  return { width, height, rgb };
}

// For each of `to` cells spread over `from` cells: the source cells it covers and by how much.
function coverage(from, to) {
  const cells = [];
  for (let t = 0; t < to; ++t) {
    const begin = t * from / to, end = (t + 1) * from / to, parts = [];
    for (let f = Math.floor(begin); f < Math.min(from, Math.ceil(end)); ++f)
      parts.push([f, Math.min(end, f + 1) - Math.max(begin, f)]);
    cells.push(parts);
  }
  return cells;
}

// Area average down to width × height: each target pixel the mean of the source area it covers.
function shrink(image, width, height) {
  if (image.width === width && image.height === height) return image.rgb;
  const columns = coverage(image.width, width), rows = coverage(image.height, height);
  const across = new Float64Array(width * image.height * 3);  // columns averaged, rows not yet
  for (let y = 0; y < image.height; ++y)
    for (let x = 0; x < width; ++x)
      for (const [from, share] of columns[x])
        for (let c = 0; c < 3; ++c) across[(y * width + x) * 3 + c] += share * image.rgb[(y * image.width + from) * 3 + c];
  const out = new Float64Array(width * height * 3);
  for (let y = 0; y < height; ++y)
    for (const [from, share] of rows[y])
      for (let x = 0; x < width; ++x)
        for (let c = 0; c < 3; ++c) out[(y * width + x) * 3 + c] += share * across[(from * width + x) * 3 + c];
  const area = (image.width / width) * (image.height / height);
  for (let i = 0; i < out.length; ++i) out[i] /= area;
  return out;
}

/// The part of `image` in the rectangle [x, y, width, height] of its pixels.
function crop(image, [x, y, width, height]) {
  const rgb = new Float64Array(width * height * 3);
  for (let row = 0; row < height; ++row)
    rgb.set(image.rgb.subarray(((y + row) * image.width + x) * 3, ((y + row) * image.width + x + width) * 3), row * width * 3);
  return { width, height, rgb };
}

// Pictures are compared at most this large: one pixel a CSS pixel of the game's page, where text
// drawn at two sizes of the same layout (a phone's screen, the native canvas) still looks alike.
const LARGEST = { width: 540, height: 960 };

/// How far apart two pictures are, both brought to the smaller one's size (at most LARGEST): the
/// mean difference of their colours (0-255) and the share of pixels far apart.
function difference(a, b) {
  const width = Math.min(a.width, b.width, LARGEST.width), height = Math.min(a.height, b.height, LARGEST.height);
  const pa = shrink(a, width, height), pb = shrink(b, width, height);
  let sum = 0, far = 0;
  for (let i = 0; i < pa.length; i += 3) {
    const d = (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
    sum += d;
    if (d > 64) ++far;
  }
  return { width, height, mean: sum / (width * height), farPercent: 100 * far / (width * height) };
}

module.exports = { readPng, crop };

if (require.main === module) {
  const [fileA, fileB, maxMean, maxFarPercent, cropB] = process.argv.slice(2);
  const b = readPng(fileB);
  const d = difference(readPng(fileA), cropB ? crop(b, cropB.split(',').map(Number)) : b);
  console.log(`pictures compared at ${d.width}x${d.height}: mean difference ${d.mean.toFixed(2)} of 255 ` +
              `(at most ${maxMean}), ${d.farPercent.toFixed(3)}% of pixels far apart (at most ${maxFarPercent}%)`);
  process.exit(d.mean <= Number(maxMean) && d.farPercent <= Number(maxFarPercent) ? 0 : 1);
}
